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

// How long a test waits for what comes in its own time (a tick, a sound):
// met at once on a quiet machine, and long enough for a busy sanitizer build.
constexpr int kPatienceMs = 90000;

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
