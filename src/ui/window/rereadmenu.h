#pragma once

#include "document/namedencodings.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QStatusBar;

namespace vorlane {

// The File menu's "エンコードを指定して再読み込み" submenu and the status bar's offer to re-read a
// file that looks misread. The submenu checks the reader of the last load and names it in its
// prompt; its items and the offer call `reread` with the chosen encoding.
class RereadMenu : public QObject
{
    Q_OBJECT
public:
    // Adds the submenu to `fileMenu` after `after` (at the top when null), and the offer's button
    // to `bar`.
    RereadMenu(QMenu *fileMenu, QAction *after, QStatusBar *bar,
               std::function<void(TextEncoding)> reread);

    static QString title() { return QStringLiteral("エンコードを指定して再読み込み(&E)"); }

    // After a load or a re-read: `reader` is the reader's label (empty for a note without a
    // file); `offered` an encoding the status bar offers, if any.
    void noteLoad(bool hasFile, const QString &reader, std::optional<TextEncoding> offered);

    QMenu *menu() const { return m_menu; }
    QAction *action(TextEncoding encoding) const;
    QPushButton *offerButton() const { return m_offer; }

private:
    QMenu *m_menu;
    QPushButton *m_offer;
    std::optional<TextEncoding> m_offered;
    std::function<void(TextEncoding)> m_reread;
};

} // namespace vorlane
