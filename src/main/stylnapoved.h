#pragma once

#include <QProxyStyle>

namespace app {

// The program's hints come up after 200 ms.
class StylNapoved : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *volba = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *vysledek = nullptr) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 200;
        return QProxyStyle::styleHint(hint, volba, widget, vysledek);
    }
};

} // namespace app
