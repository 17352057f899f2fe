// The yardstick for the program's start-up: a plain Qt Widgets program that shows one small window with a few
// controls and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A minimal Qt Widgets window")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.resize(560, 480);
    window.show();
    return app.exec();
}
