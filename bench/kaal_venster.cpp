// The floor for the start-up measure: a bare Qt window of the intro's size, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("krimbodravel"));
    QWidget venster(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    venster.setFixedSize(446, 343);
    venster.show();
    return QApplication::exec();
}
