// The reference for the start-up benchmark: a bare Qt Widgets window, shown
// and painted, then a line on standard output, as the program does in its
// smoke mode.
#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Bitte wählen Sie:"));
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}
