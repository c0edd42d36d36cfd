/*
 * Lays out a month's McIntosh classes and CV in two forms: a text report and a grid for the
 * screen. Both walk the days through mesic.dne, where 0 means a day without a record, and take the
 * CV from cvZaznamu, so their numbers agree. radkyCv makes the day lines with the mean and the
 * count, and souborCv puts the heading and the footer around them.
 */
#include "cvzprava.h"

#include "maska.h"

#include "astro/indexy.h"
#include "data/textfile.h"

namespace results {

namespace {

// CV of the whole disk: the same for any orientation of the disk.
int cvZaznamu(const data::TZaznam &z)
{
    // The indices are computed from the record here; the summary stored in z.souhrn is not read.
    const data::TSouhrn s = astro::indexyZaznamu(z);
    return s.sever.cv + s.jih.cv;
}

// The columns are aligned by fixed spacing under the heading " Date  CV  Time  Cond", so a changed
// width must be changed there as well. The types are written in capitals, each followed by a
// space, whereas the grid keeps them as stored.
QString radekDne(int den, const data::TZaznam &z, int cv)
{
    QString t = QStringLiteral("  ") + maska::cislo(den, u"00") + QStringLiteral("  ") + maska::cislo(cv, u"000") +
                QStringLiteral("  ") + textCasu(z.cas) + QStringLiteral("  ") + maska::cislo(z.q, u"0") +
                QStringLiteral("    ");
    for (int k = 1; k <= z.pocskupin; ++k)
        t += z.skupiny(k).typ.text().toUpper() + u' ';
    return t;
}

// Blank lines of the report hold one space.
const QString mezera = QStringLiteral(" ");

} // namespace

QString nazevCv(Mesic m)
{
    return QStringLiteral("CV-") + maska::cislo(m.mesic, u"00") + u'_' + maska::cislo(m.rok, u"0000") +
           QStringLiteral(".Txt");
}

RadkyCv radkyCv(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    RadkyCv r;
    qint64 soucet = 0;
    int n = 0;
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        const QString den = QStringLiteral("  ") + maska::cislo(d, u"00");
        if (const int k = mesic.dne[size_t(d)]) {
            const int cv = cvZaznamu(store.zaznam(k));
            r.dny << radekDne(d, store.zaznam(k), cv);
            soucet += cv;
            ++n;
        } else {
            // With the last record on day 20, a gap on day 15 gives "  15" and day 21 gives "  21
            // ". A denPoslednihoZaznamu of 0 turns the longer form off.
            const bool poPoslednim = mesic.denPoslednihoZaznamu != 0 && d > mesic.denPoslednihoZaznamu;
            r.dny << (poPoslednim ? den + QStringLiteral("  ") : den);
        }
    }
    // Days without a drawing do not lower the mean: 40, 35 and 25 on three days give 100 / 3 =
    // 33.33. The lower bound of 1 avoids dividing by zero in an empty month.
    r.prumer = maska::cislo(double(soucet) / std::max(1, n), u"###.##");
    r.pocet = maska::cislo(n, u"##");
    return r;
}

QByteArray souborCv(const data::RecordStore &store, const ZaznamyMesice &mesic, const Popis &popis)
{
    const RadkyCv r = radkyCv(store, mesic);
    // popis is read by position: 0 e-mail, 1 the text after the month's number, 2 observer, 3
    // station, 4 instrument, 5 method.
    QStringList radky {
        mezera,
        QStringLiteral("    MONTHLY OBSERVATIONS OF ZÜRICH/McINTOSH-classifications"),
        QStringLiteral("    Your E-mail adress          ") + popis[0],
        QStringLiteral("    Year                        ") + maska::cislo(mesic.mesic.rok, u"0"),
        QStringLiteral("    Month - number              ") + maska::cislo(mesic.mesic.mesic, u"00") +
            QStringLiteral(" - ") + popis[1],
        QStringLiteral("    Observer                    ") + popis[2],
        QStringLiteral("    Station                     ") + popis[3],
        QStringLiteral("    Instrument                  ") + popis[4],
        QStringLiteral("    Method                      ") + popis[5],
        mezera,
        mezera,
        QStringLiteral(" Date  CV  Time  Cond"),
        mezera,
    };
    radky << r.dny << mezera << mezera << QStringLiteral("    AVRG  = ") + r.prumer
          << QStringLiteral("    OBS   =  ") + r.pocet;
    return data::textfile::zakoduj(radky);
}

MrizkaCv mrizkaCv(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    MrizkaCv m;
    const char *hlavicka[] = {"Date", "CV", "Time", "Cond"};
    for (int i = 0; i < 4; ++i)
        m[0][size_t(i)] = QLatin1StringView(hlavicka[i]);
    // Group g has column 3 + g, so column 4 is headed "1".
    for (int i = 4; i < sloupcuCv; ++i)
        m[0][size_t(i)] = QString::number(i - 3);
    // All 31 days are labelled even in a shorter month. The last row, 32, stays empty.
    for (int d = 1; d <= 31; ++d)
        m[size_t(d)][0] = QString::number(d);
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        const int k = mesic.dne[size_t(d)];
        if (k == 0)
            continue;
        const data::TZaznam &z = store.zaznam(k);
        auto &radek = m[size_t(d)];
        radek[1] = QString::number(cvZaznamu(z));
        radek[2] = QString::number(z.cas / 100) + u':' + QString::number(z.cas % 100);
        radek[3] = QString::number(z.q);
        for (int g = 1; g <= z.pocskupin; ++g)
            radek[size_t(3 + g)] = z.skupiny(g).typ.text();
    }
    return m;
}

} // namespace results
