// The one look of our controls on every desktop: Fusion drawing with the
// designed light colours, whatever style, palette or colour scheme the
// desktop asks for. Sliders page on a press anywhere beside the thumb in the
// strip it travels in, never jumping to the press point; check-box
// indicators keep the designed 13 px.
#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace platform::qt {

class PanelStyle : public QProxyStyle {
public:
    PanelStyle();

    // Every role of every group set, so no theme can fill in a role of its own.
    QPalette standardPalette() const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point, const QWidget* widget) const override;

    // The designed palette with another window colour (the panel's cream, the backdrop's black).
    static QPalette paletteWithWindow(const QColor& window);
};

}  // namespace platform::qt
