#pragma once

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>

namespace app {

// The program's hints come up after 200 ms; child windows' title bars are as high as their
// scaled title font needs.
class StylNapoved : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metrika, const QStyleOption *volba = nullptr, const QWidget *widget = nullptr) const override
    {
        const int zaklad = QProxyStyle::pixelMetric(metrika, volba, widget);
        if (metrika == PM_TitleBarHeight && widget && !widget->isWindow())
            return std::max(zaklad, QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height() + 6);
        return zaklad;
    }

    int styleHint(StyleHint hint, const QStyleOption *volba = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *vysledek = nullptr) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 200;
        return QProxyStyle::styleHint(hint, volba, widget, vysledek);
    }
};

} // namespace app
