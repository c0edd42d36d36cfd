/*
 * Builds the table of group positions for the grouping whose button is down and exports it as
 * text. sestav keeps the computed rows and their grouping together, and prikaz writes from that
 * pair without computing again. Until a grouping has been chosen once, the grid gets a placeholder
 * table and the export refuses.
 */
#include "pohledpolohy.h"

#include "ulozeni.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QLabel>
#include <QVBoxLayout>

namespace results {

std::vector<data::ZmenyZaznamu::Drzeni> PohledPolohy::drzeneTabulky(const data::ZmenyZaznamu &zmeny) const
{
    std::vector<data::ZmenyZaznamu::Drzeni> d;
    d.push_back(zmeny.drz<astro::PolohyVsech>());
    return d;
}

std::optional<Seskupeni> stisknuteSeskupeni(const KontextPohledu &k)
{
    // The order decides if several buttons are down: day goes before month, month before year.
    if (k.stisknuto(app::Prikaz::polohy))
        return Seskupeni::Den;
    if (k.stisknuto(app::Prikaz::polohym))
        return Seskupeni::Mesic;
    if (k.stisknuto(app::Prikaz::polohyr))
        return Seskupeni::Rok;
    return std::nullopt;
}

std::optional<Tabulka> PohledPolohy::sestav(const KontextPohledu &k)
{
    const std::optional<Seskupeni> s = stisknuteSeskupeni(k);
    if (!s)  // no button down: the grid keeps what it shows
        return seskupeni_ ? std::optional<Tabulka>(tabulka()) : std::optional<Tabulka>(Tabulka(1, 14));
    const QString filtr = k.typSkupin ? k.typSkupin() : QString();
    // An empty filter text, or no typSkupin function at all, selects vsechnyTridy.
    polohy_ = tabulkaPoloh(zaznamyStore(k.stav.store), *s, filtr.isEmpty() ? vsechnyTridy : filtr);
    // Set together with polohy_, so the export's file name matches its rows even when no button is
    // down any more.
    seskupeni_ = s;
    return polohy_.tabulka();
}

void PohledPolohy::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    auto *pan = new QLabel(QCoreApplication::translate("results::TForm9", "  počet  skupin  ( g )                     | |                          počet skvrn  ( f )"), panel);
    pan->setObjectName(QStringLiteral("pan"));
    l->addWidget(pan);
}

void PohledPolohy::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::polohytext)
        return;
    if (!seskupeni_) {
        ui::zprava(QCoreApplication::translate("results::TForm9", "Polohy skupin nejsou spočteny, nic se neuložilo."));
        return;
    }
    if (!ui::dotaz(QCoreApplication::translate("results::TForm9", "Uložení dat východ-západ do textového souboru ?")))
        return;
    // The name follows the grouping, so a day table and a year table are asked for by different
    // arguments.
    const QString cesta = k.stav.store.adresar() + u'/' + slozkaPoloh + u'/' + souborPoloh(*seskupeni_);
    if (const data::Status st = ulozSoubor(cesta, textPoloh(polohy_)); !st)
        ui::zprava(st.zprava);
}

} // namespace results
