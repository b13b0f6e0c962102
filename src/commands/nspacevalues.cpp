#include "nspacevalues.h"

namespace vorlane {

QString NSpaceValues::caption()
{
    return QStringLiteral("N個目のスペース・タブ以降(前)を削除");
}

QString NSpaceValues::countLabel()
{
    return QStringLiteral("個目のスペース・タブ");
}

QString NSpaceValues::directionLabel(Direction d)
{
    return d == DeleteAfter ? QStringLiteral("以降を削除") : QStringLiteral("以前を削除");
}

// "count" takes digits only (the edit accepts nothing else), refused outside 1 to 99 with the
// platform's messages; "direction" 0 or 1.
const FieldTable<NSpaceValues> &NSpaceValues::fields()
{
    using V = NSpaceValues;
    static const FieldTable<V> table = {
        numberField<V>("count", kMinCount, kMaxCount, &V::countText),
        choiceField<V>("direction", 2, &V::direction),
    };
    return table;
}

} // namespace vorlane
