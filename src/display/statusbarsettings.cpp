/*
 * Backs the status bar settings dialog: the field table lets the dialog read and write each value
 * as text, refusal() decides whether OK may close it, and runStatusBarSettings ties it to the
 * counting state and the stored options. The two count fields keep whatever was typed and only
 * take over its leading integer while it is at most 9999, so a bad entry is still shown and is
 * refused on OK rather than lost. On OK, a changed count becomes a new adjustment over the actual
 * totals that indicatorText last recorded, and only options that differ from the settings are
 * written to the store.
 */
#include "statusbarsettings.h"

#include "core/settingsstore.h"
#include "core/vorlaneview.h"

#include <QRegularExpression>

namespace vorlane {

namespace {

// The leading integer of a count field, or nothing when the text does not start with one.
std::optional<qint64> leadingInt(const QString &text)
{
    // Leading whitespace is allowed; anything may follow the digits, so "12.5" yields 12.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // At most twelve digits are converted, so toLongLong cannot overflow; a longer run still gives
    // a value far above 9999, which every caller rejects.
    const qint64 v = m.captured(1).left(12).toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

} // namespace

QString StatusBarValues::halfText() const
{
    return QString::number(halfTotal) + (halfFlag ? QStringLiteral(".5") : QString());
}

const FieldTable<StatusBarValues> &StatusBarValues::fields()
{
    using V = StatusBarValues;
    // The two counts keep the text as typed; its leading integer counts while it is in range.
    static const FieldTable<V> table = {
        customField<V>(
            "total",
            [](const V &v) {
                // A null text means the field was never typed into, so the number itself is shown.
                return v.m_totalText.isNull() ? QString::number(v.total) : v.m_totalText;
            },
            [](V &v, const QString &value) {
                v.m_totalText = value;
                // An out-of-range or non-numeric entry keeps the previous count, while the text
                // stays for refusal() to reject.
                if (const auto n = leadingInt(value); n && *n <= 9999)
                    v.total = int(*n);
                // Every text is accepted here; the only check happens when the dialog is
                // confirmed.
                return true;
            }),
        customField<V>(
            "halfTotal",
            [](const V &v) { return v.m_halfText.isNull() ? v.halfText() : v.m_halfText; },
            [](V &v, const QString &value) {
                v.m_halfText = value;
                // The half flag comes from the suffix alone: "12.5" gives halfTotal 12 with the
                // flag set, and "12" clears it.
                v.halfFlag = value.endsWith(QLatin1String(".5"));
                if (const auto n = leadingInt(value); n && *n <= 9999)
                    v.halfTotal = int(*n);
                return true;
            }),
        flagField<V>("decimal", &V::decimal),
        intField<V>("columnUnit", 0, 2, &V::columnUnit),
        flagField<V>("baseZero", &V::baseZero),
    };
    return table;
}

QString StatusBarValues::refusal() const
{
    const QString refusal = QStringLiteral("0 から 9999 までの整数を入力してください。");
    // Both count fields must start with an integer no larger than 9999.
    for (const QString &text :
         {field(QStringLiteral("total")), field(QStringLiteral("halfTotal"))}) {
        const auto v = leadingInt(text);
        if (!v || *v > 9999)
            return refusal;
    }
    // Only the total must be nothing but digits, apart from surrounding whitespace; halfTotal may
    // carry a suffix such as ".5".
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!digits.match(field(QStringLiteral("total"))).hasMatch())
        return refusal;
    // A null string is returned when both fields pass.
    return {};
}

void runStatusBarSettings(CVorlaneView &view, StatusCounting &counting)
{
    ViewSettings &settings = view.settings();
    StatusBarValues v;
    // The shown total is the actual count plus its adjustment, clamped to 0.
    v.total = int(std::max<qint64>(0, counting.charAdjust + counting.charTotal));
    // s is in half-width units, so halving it gives the displayed figure with an odd remainder as
    // ".5": s = 7 shows as 3.5.
    const qint64 s = counting.halfAdjust + counting.halfTotal;
    if (s / 2 >= 0) {
        v.halfTotal = int(s / 2);
        v.halfFlag = s % 2 != 0;
    }
    v.actualTotal = int(counting.charTotal);
    v.actualHalfTotal = int(counting.halfTotal / 2);
    v.actualHalfFlag = counting.halfTotal % 2 != 0;
    v.decimal = counting.decimalCodes;
    // A stored column unit outside 0 to 2 opens the dialog at 0.
    v.columnUnit = (settings.columnCharacter >= 0 && settings.columnCharacter <= 2)
                       ? settings.columnCharacter
                       : 0;
    v.baseZero = settings.columnBaseZero;
    v.secondFocus = settings.secondFocus;
    // These snapshots tell, after OK, which counts the user actually changed.
    const int filledTotal = v.total;
    const int filledHalf = v.halfTotal;
    const bool filledFlag = v.halfFlag;

    if (!view.dialogs().run(v))
        return;
    bool secondFocus = settings.secondFocus;
    const bool totalChanged = v.total != filledTotal;
    if (totalChanged) {
        // The adjustment makes the displayed total equal the typed one: with charTotal 100 and 120
        // typed, charAdjust becomes 20.
        counting.charAdjust = qint64(v.total) - counting.charTotal;
        secondFocus = false;
    }
    if (v.halfTotal != filledHalf || v.halfFlag != filledFlag) {
        // Typed 10.5 with counting.halfTotal 18 gives 2 * 10 + 1 - 18 = 3 half-width units of
        // adjustment.
        counting.halfAdjust = 2 * qint64(v.halfTotal) - counting.halfTotal + (v.halfFlag ? 1 : 0);
        // Editing only the half count makes the dialog open there next time; editing the total,
        // alone or with it, returns the focus to the first field.
        if (!totalChanged)
            secondFocus = true;
    }
    SettingsStore &store = view.store();
    // The store is written only when a value differs from the setting.
    if (secondFocus != settings.secondFocus) {
        settings.secondFocus = secondFocus;
        store.writeInt(kOptions, QStringLiteral("secondFocus"), secondFocus ? 1 : 0);
    }
    // The code display lives only in the counting state and is never written to the store.
    counting.decimalCodes = v.decimal;
    if (v.columnUnit != settings.columnCharacter) {
        settings.columnCharacter = v.columnUnit;
        store.writeInt(kOptions, QStringLiteral("columnCharacter"), v.columnUnit);
    }
    if (v.baseZero != settings.columnBaseZero) {
        settings.columnBaseZero = v.baseZero;
        store.writeInt(kOptions, QStringLiteral("columnBaseZero"), v.baseZero ? 1 : 0);
    }
}

} // namespace vorlane
