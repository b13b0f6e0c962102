// The peer for start-up to the first paint: a bare QPlainTextEdit given the same file (UTF-8) in
// the same face and window size, ending when its text is first painted.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QPlainTextEdit edit;
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    edit.setFont(font);
    edit.setPlainText(QString::fromUtf8(file.readAll()));
    edit.viewport()->installEventFilter(new FirstPaintExit);
    edit.resize(1000, 700);
    edit.show();
    return app.exec();
}
