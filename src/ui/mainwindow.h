#pragma once

#include <QMainWindow>

class QPlainTextEdit;

namespace vorlane {

// The main window: the note in an edit field under the menu bar, a status bar below.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    void setNoteText(const QString &text);
    QPlainTextEdit *editor() const { return m_editor; }

private:
    QPlainTextEdit *m_editor;
};

// Registers the substitutions for the Windows face names the settings keep.
void registerFontSubstitutions();

} // namespace vorlane
