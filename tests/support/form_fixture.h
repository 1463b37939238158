// The panel under test, made anew for every test function, and what a user
// does to it: clicks, keys on a slider, ticks of the timer.
#pragma once

#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/canvas.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/overlay.h"
#include "ui/main_form.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

struct FormFixture {
    std::unique_ptr<TfrmMain> form;

    void createForm() { form = std::make_unique<TfrmMain>(nullptr); }
    void destroyForm() { form.reset(); }

    platform::Canvas& plot() { return form->imgPaint->canvas(); }
    platform::Canvas& overlay() { return form->imgVektor->canvas(); }

    void ticks(long n)
    {
        for (long i = 0; i < n; ++i)
            form->tmrMainTimer();
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void press(platform::TrackBar* slider, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    }
};
