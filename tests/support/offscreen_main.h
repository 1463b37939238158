// main() for window tests: the program's own application object on the
// offscreen platform, with a fixed locale so readouts use '.'; and a wait that
// keeps the event loop running.
#pragma once

#include "platform/qt/system/application.h"
#include "platform/system.h"

#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <QTimer>

// Runs the event loop for ms milliseconds; QTest::qWait sleeps between its rounds.
inline void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

#define KINOVRA_OFFSCREEN_TEST_MAIN(TestClass)     \
    int main(int argc, char** argv)                \
    {                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");   \
        platform::qt::Application app(argc, argv); \
        QLocale::setDefault(QLocale::c());         \
        platform::DecimalSeparator::refresh();     \
        TestClass test;                            \
        return QTest::qExec(&test, argc, argv);    \
    }
