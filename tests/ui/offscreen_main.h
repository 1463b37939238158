// main() for window tests: the program's own application object on the
// offscreen platform, with a fixed locale so readouts use '.'.
#pragma once

#include "platform/application.h"
#include "platform/decimal_separator.h"

#include <QLocale>
#include <QTest>

#define KINOVRA_OFFSCREEN_TEST_MAIN(TestClass)                  \
    int main(int argc, char** argv)                             \
    {                                                           \
        qputenv("QT_QPA_PLATFORM", "offscreen");                \
        platform::Application app(argc, argv);                  \
        QLocale::setDefault(QLocale::c());                      \
        platform::DecimalSeparator::refresh();                  \
        TestClass test;                                         \
        return QTest::qExec(&test, argc, argv);                 \
    }
