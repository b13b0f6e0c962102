/*
 * Builds the main window around a plain-text editor set in the Windows Gothic face name at 16 px,
 * and registers substitutions so that the Windows face names used here map to installed families.
 */
#include "mainwindow.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextOption>

namespace vorlane {

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_editor(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("無題 - vorlane"));
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(16);
    m_editor->setFont(font);
    // WrapAnywhere only takes effect once line wrapping is on; with NoWrap, long lines run past
    // the edge.
    m_editor->setWordWrapMode(QTextOption::WrapAnywhere);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    setCentralWidget(m_editor);
    statusBar()->showMessage(QStringLiteral(" 1 行，1 列"));
    resize(800, 600);
}

void MainWindow::setNoteText(const QString &text)
{
    m_editor->setPlainText(text);
}

} // namespace vorlane
