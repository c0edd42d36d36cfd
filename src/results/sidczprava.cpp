/*
 * Turns one month's records into the lines of a text report and the cells of a certificate page.
 * Both walk the days through mesic.dne, which holds a day's record number or 0. The report
 * recomputes the indices in radekDne, while the certificate takes the summary stored in the
 * record. No file is written here: souborSidc returns bytes and zpravaPredZapisem only words the
 * message.
 */
#include "sidczprava.h"

#include "maska.h"
#include "astro/mesicnisoucty.h"

#include "astro/indexy.h"
#include "data/textfile.h"

#include <QCoreApplication>

namespace results {

namespace {

// The masks pad with zeros so that the fields keep their columns: day 5 with cas 930 begins "05
// 0930".
QString radekDne(int den, const data::TZaznam &z)
{
    const data::TSouhrn s = astro::indexyZaznamu(z);
    const data::TPolokoule &n = s.sever;
    const data::TPolokoule &j = s.jih;
    const std::pair<int, const char16_t *> pole[] = {
        {den, u"00"},         {z.cas, u"0000"},     {z.q, u"0"},
        {n.g + j.g, u"00"},   {n.f + j.f, u"000"},  {n.r + j.r, u"000"},
        {n.g, u"00"},         {n.f, u"000"},        {n.r, u"000"},
        {j.g, u"00"},         {j.f, u"000"},        {j.r, u"000"},
        {z.gc, u"00"},        {z.fc, u"000"},       {z.rc, u"000"},
    };
    QStringList t;
    for (const auto &[hodnota, m] : pole)
        t << maska::cislo(hodnota, m);
    return t.join(u' ');
}

// A line break inside the text would add a line to the report and shift those after it. CR and LF
// are replaced one by one, so a CR LF pair becomes two spaces.
QString jedenRadek(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

QString nazevSidc(Mesic m)
{
    return maska::cislo(m.rok, u"0000") + maska::cislo(m.mesic, u"00") + QStringLiteral(".txt");
}

QByteArray souborSidc(const data::RecordStore &store, const ZaznamyMesice &mesic, const Popis &popis,
                      const QString &pozorovatel)
{
    QStringList radky;
    radky << QStringLiteral("SIDC") + maska::cislo(mesic.mesic.rok, u"0000") + maska::cislo(mesic.mesic.mesic, u"00") +
                 popis[6]
          << jedenRadek(pozorovatel) + QStringLiteral("(CZECH REP.)") + popis[6] << QString(6, u' ');
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        // Record numbers start at 1, which leaves 0 free to mark a day without a drawing; that day
        // still gets its line.
        const int k = mesic.dne[size_t(d)];
        radky << (k == 0 ? maska::cislo(d, u"00") + QStringLiteral(" 9999") : radekDne(d, store.zaznam(k)));
    }
    radky << QStringLiteral("99");
    QByteArray obsah = data::textfile::zakoduj(radky);
    // Removes the CR LF that zakoduj puts after the last line as well.
    obsah.chop(2);
    return obsah;
}

Certifikat certifikat(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    Certifikat c;
    c.mesic = mesic.mesic;
    // Sums of g, f, r, North, South, Center, F, Q.
    std::array<qint64, 8> soucty {};
    // D counts the days with a drawing, G those among them whose hemispheres are known.
    int D = 0, G = 0;
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        RadekCertifikatu r;
        r.datum = maska::vpravo(QString::number(d), 4) + maska::vpravo(QString::number(mesic.mesic.mesic), 4) +
                  maska::vpravo(QString::number(mesic.mesic.rok), 6);
        if (const int k = mesic.dne[size_t(d)]) {
            const data::TZaznam &z = store.zaznam(k);
            const data::TSouhrn &s = z.souhrn;
            const bool polokoule = astro::znamaPolokoule(z);
            const std::array<qint64, 8> hodnoty = {s.sever.g + s.jih.g, s.sever.f + s.jih.f, s.sever.r + s.jih.r,
                                                   s.sever.r, s.jih.r, s.rc, s.fpole, s.q};
            r.hodnoty[0] = textCasu(s.cas, QStringLiteral(" : "));
            for (size_t i = 0; i < hodnoty.size(); ++i) {
                const bool polokoulova = i == 3 || i == 4;
                // Skipping leaves the cell empty and keeps the day out of the sum, in step with G,
                // which does not count it either.
                if (polokoulova && !polokoule)
                    continue;
                r.hodnoty[i + 1] = QString::number(hodnoty[i]);
                soucty[i] += hodnoty[i];
            }
            r.hodnoty[9] = z.pozorovatel.text();
            ++D;
            G += polokoule ? 1 : 0;
        }
        c.dny.push_back(r);
    }
    for (size_t i = 0; i < soucty.size(); ++i) {
        // North and South are divided by G, the other columns by D. With 20 drawings, 15 of them
        // with known hemispheres, a North sum of 300 gives 20.00 and a sum of 300 for r gives
        // 15.00. The lower bound of 1 prevents a division by zero in a month without drawings.
        const int delitel = std::max(1, i == 3 || i == 4 ? G : D);
        c.soucty[i] = QString::number(soucty[i]);
        c.prumery[i] = maska::cislo(double(soucty[i]) / delitel, u"0.00", 6);
    }
    c.soucty[8] = QString::number(D);
    c.prumery[8] = maska::cislo(D * 100.0 / mesic.pocetDni, u"0.00", 6) + u'%';
    return c;
}

QString zpravaPredZapisem(const Popis &popis, bool cv)
{
    // The first description line stands for the whole file: if it is empty, the description counts
    // as missing.
    if (!popis[0].isEmpty())
        return QCoreApplication::translate("results::TForm9", "Zapíší se data do souboru");
    return cv ? QCoreApplication::translate("results::TForm9", "       Neni soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně")
              : QCoreApplication::translate("results::TForm9", "       Není soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně");
}

} // namespace results
