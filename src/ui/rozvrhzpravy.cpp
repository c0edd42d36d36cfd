/*
 * Computes where a message window puts its text, buttons and input field, without touching a
 * widget: text sizes come through the caller's callbacks. rozvrhZpravy lays the window out with no
 * regard to a width limit; omezRozvrh then takes that result and, if it is too wide, narrows it
 * and makes it taller. Both need the same skala, since the second computes with the positions of
 * the first.
 */
#include "rozvrhzpravy.h"

#include "ui/skala.h"



#include <algorithm>

namespace ui {

namespace {

// The key list of the help menu item gets a window of its own size.
bool jeSeznamKlaves(const QString &text)
{
    return text.startsWith(QStringLiteral(" F8"));
}

} // namespace

int sirkaProRozvrh(const QString &text, const std::function<int(const QString &)> &sirkaTextu)
{
    const qsizetype zlom = text.indexOf(zalomeni);
    if (zlom < 0)
        return sirkaTextu(text);
    // Only the first break splits the text, and the character at the break is measured with both
    // pieces; the wider piece decides.
    return std::max(sirkaTextu(text.left(zlom + 1)), sirkaTextu(text.mid(zlom)));
}

RozvrhZpravy rozvrhZpravy(RezimZpravy rezim, const QString &text,
                          const std::function<int(const QString &)> &sirkaTextu, int skala)
{
    const auto s = [skala](int n) { return ui::skaluj(n, skala); };
    RozvrhZpravy r;
    int sirka = sirkaProRozvrh(text, sirkaTextu);
    switch (rezim) {
    case RezimZpravy::Zprava:
        if (jeSeznamKlaves(text)) {
            r.okno = {s(650), s(270)};
            r.ok.setY(s(200));
            sirka = s(600);
        } else {
            // In unscaled units, a text 200 wide gets a window of 350 and a left margin of 75;
            // from 250 on the window grows with the text and the margin stays 50.
            r.okno = {sirka < s(250) ? s(350) : sirka + s(100), s(170)};
            r.ok.setY(s(80));
        }
        r.levyOkrajTextu = (r.okno.width() - sirka) / 2;
        r.ok.setX((r.okno.width() - s(100)) / 2);
        break;
    case RezimZpravy::Zadani:
        r.okno = {s(350), s(200)};
        r.levyOkrajTextu = (s(350) - s(300)) / 2;
        r.ok = {(s(350) - s(100)) / 2, s(120)};
        r.pole = QRect(r.levyOkrajTextu, s(75), s(300), s(30));
        break;
    case RezimZpravy::Dotaz:
        r.okno = {std::max(s(350), sirka) + s(50), s(170)};
        r.levyOkrajTextu = std::max(0, (r.okno.width() - sirka) / 2);
        r.ok = {(r.okno.width() - s(203)) / 2, s(80)};
        r.ne = {r.ok.x() + s(103), s(80)};
        break;
    }
    return r;
}

RozvrhZpravy omezRozvrh(RozvrhZpravy r, RezimZpravy rezim, int nejvetsiSirka,
                        const std::function<int(int)> &vyskaTextu, int skala)
{
    if (nejvetsiSirka <= 0 || r.okno.width() <= nejvetsiSirka)
        return r;
    const auto s = [skala](int n) { return ui::skaluj(n, skala); };
    const int okraj = s(25);
    const int mistoNaText = r.ok.y() - s(vrchTextu);
    // The text may use the height between its top and the button. If it needs 90 pixels once
    // wrapped and has 60, the button moves down and the window grows by 30; a text that fits moves
    // nothing.
    const int posun = std::max(0, vyskaTextu(nejvetsiSirka - 2 * okraj) - mistoNaText);
    r.okno = {nejvetsiSirka, r.okno.height() + posun};
    r.levyOkrajTextu = okraj;
    r.zalomit = true;
    if (rezim == RezimZpravy::Dotaz) {
        r.ok = {(nejvetsiSirka - s(203)) / 2, r.ok.y() + posun};
        // Placed from the r.ok just moved, so that line must come first.
        r.ne = {r.ok.x() + s(103), r.ok.y()};
    } else {
        r.ok = {(nejvetsiSirka - s(100)) / 2, r.ok.y() + posun};
    }
    return r;
}

} // namespace ui
