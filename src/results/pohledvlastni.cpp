/*
 * Computes a month's protocol and page, draws them with a zoom changed by keys, and writes the
 * month's report. The base class settles the month and then calls spocti, whose two results serve
 * the window and the printer separately.
 */
#include "pohledvlastni.h"

#include "strany.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

namespace results {

bool PohledVlastni::naplnit()
{
    const KontextPohledu &k = kontext();
    // A refresh keeps the zoom the user has set; only choosing the view resets it.
    if (!k.obnova)
        lupa_ = lupaPriOtevreni;
    return PohledMesice::naplnit();
}

void PohledVlastni::spocti(const KontextPohledu &k)
{
    strana_ = stranaProtokolu(k.stav.store, zaznamy());
    protokol_ = protokol(k.stav.store, zaznamy());
}

QString PohledVlastni::titulek(Oblast, JazykTitulku jazyk) const
{
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky  Vlastni     v= větší  m= menší  "), jazyk);
}

void PohledVlastni::kresli(QPainter &p, const app::Platno &platno) const
{
    // Paper takes protokol_ and ignores lupa_; the window takes strana_ and stays blank while the
    // first instrument line is empty.
    if (platno.tisk)
        kresliTiskProtokolu(p, protokol_, mesic(), platno.velikost);
    else if (!pristroj()[0].isEmpty())
        kresliProtokol(p, strana_, pristroj(), lupa_, platno.velikost.width());
}

void PohledVlastni::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::dosouboru)
        return;
    ui::zprava(QCoreApplication::translate("results::TForm9", "Zapíší se data do souboru"));
    // zapis reports a failure itself, so its result is not needed here.
    zapis(souboryZpravy(Zprava::Vlastni, k.stav.store, zaznamyMesice(k.stav.store, mesic()), k.popis));
}

bool PohledVlastni::klavesa(const QString &text)
{
    if (text == QLatin1String("v"))
        lupa_ = vetsiLupa(lupa_);
    else if (text == QLatin1String("m"))
        lupa_ = mensiLupa(lupa_);
    else
        return false;
    return true;
}

} // namespace results
