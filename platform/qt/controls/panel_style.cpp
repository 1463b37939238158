/*
 * Wraps Fusion and overrides the palette, two slider hints, the check-box size and slider hit
 * testing; other requests fall through to QProxyStyle. Paging beside the thumb needs two overrides
 * together: hitTestComplexControl reports the strip as groove, and styleHint lets the left button
 * page there while no button jumps.
 */
#include "platform/qt/controls/panel_style.h"

#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace platform::qt {

namespace {
constexpr int kIndicatorSize = 13;  // px, check-box square
}

PanelStyle::PanelStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QPalette PanelStyle::paletteWithWindow(const QColor& window)
{
    // The colours of a classic light desktop: grey button faces, black text.
    const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), grey(109, 109, 109);
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grey : black;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, disabled ? face : white);
        p.setColor(group, QPalette::AlternateBase, face);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, QColor(160, 160, 160));
        p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        // When disabled, a selection has the same fill and text colours as the field around it, so
        // it no longer stands out.
        p.setColor(group, QPalette::Highlight, disabled ? face : QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, disabled ? grey : white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return p;
}

QPalette PanelStyle::standardPalette() const { return paletteWithWindow(QColor(240, 240, 240)); }

int PanelStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    // QSlider asks for the jumping buttons before the paging ones, so the left button must be
    // absent here for the next hint to take effect.
    case SH_Slider_AbsoluteSetButtons: return Qt::NoButton;
    case SH_Slider_PageSetButtons: return Qt::LeftButton;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int PanelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight: return kIndicatorSize;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QStyle::SubControl PanelStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A slider request without slider options also goes to the base, since the rectangles below
    // are worked out from those options.
    if (control != CC_Slider || !slider)
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    // The whole strip the thumb travels in counts as the groove, not just the
    // thin line drawn for it: a finger on a whiteboard must not miss.
    const QRect thumb = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    // Tested before the strip, which overlaps the thumb; the other way round, a press on the thumb
    // would page instead of dragging it.
    if (thumb.contains(point))
        return SC_SliderHandle;
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    // Length comes from the groove, thickness from the thumb: a horizontal groove at x 0, 200
    // wide, with a thumb at y 4, 20 high, gives a strip of 200 by 20 at (0, 4).
    const QRect strip = slider->orientation == Qt::Horizontal
                            ? QRect(groove.left(), thumb.top(), groove.width(), thumb.height())
                            : QRect(thumb.left(), groove.top(), thumb.width(), groove.height());
    return strip.contains(point) ? SC_SliderGroove : SC_None;
}

}  // namespace platform::qt
