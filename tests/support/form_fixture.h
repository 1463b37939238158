// The panel under test, made anew for every test function, and what a user
// does to it: clicks, keys on a slider, ticks of the timer. The controls are
// reached as the Qt back end's widgets through native().
#pragma once

#include "platform/core/raster_canvas.h"
#include "platform/qt/interface/native.h"
#include "ui/main_form.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

using platform::qt::native;

struct FormFixture {
    std::unique_ptr<TfrmMain> form;

    void createForm() { form = std::make_unique<TfrmMain>(nullptr); }
    void destroyForm() { form.reset(); }

    platform::RasterCanvas& plot() { return native(form->imgPaint)->canvas(); }
    platform::RasterCanvas& overlay() { return native(form->imgVektor)->canvas(); }

    void ticks(long n)
    {
        for (long i = 0; i < n; ++i)
            form->tmrMainTimer();
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void click(const platform::Button* b) { click(native(b)); }
    static void click(const platform::CheckBox* b) { click(native(b)); }
    static void press(QWidget* slider, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    }
    // Every slider at an end, x's up and y's down, at speed 2: the largest
    // values a flight reaches.
    void slidersToTheirEnds()
    {
        for (QWidget* x : {native(form->trbSX0), native(form->trbVX0), native(form->trbAX0)})
            press(x, Qt::Key_Right, 50);
        for (QWidget* y : {native(form->trbSY0), native(form->trbVY0), native(form->trbAY0)})
            press(y, Qt::Key_Down, 50);
        native(form->trbRychlost)->setPosition(2);
    }
};
