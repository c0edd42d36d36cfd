/*
 * Turns lines of text into code page 1250 bytes and back. nactiText passes the bytes from
 * nactiCelySoubor to dekoduj after the read has succeeded and no NUL byte was found, so radky
 * stays empty on each refusal.
 */
#include "textfile.h"

#include "atomicfile.h"
#include "cp1250.h"

#include <QDir>

namespace data::textfile {

QByteArray zakoduj(const QStringList &radky)
{
    QByteArray out;
    for (const QString &r : radky) {
        out += cp1250::encode(r);
        out += "\r\n";
    }
    return out;
}

QStringList dekoduj(QByteArrayView bajty)
{
    QStringList radky;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const char c = bajty[i];
        if (c != '\r' && c != '\n')
            continue;
        radky << cp1250::decode(bajty.sliced(start, i - start));
        // CR LF is one line end: without skipping the LF here, "a\r\nb" would give an empty line
        // between a and b.
        if (c == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Nothing is added after a final line end: "a\r\n" gives one line, empty input none.
    if (start < bajty.size())
        radky << cp1250::decode(bajty.sliced(start));
    return radky;
}

Text nactiText(const QString &cesta, qint64 nejvetsi)
{
    Text t;
    Obsah o = nactiCelySoubor(cesta, nejvetsi);
    t.existuje = o.existuje;
    if (!o.status)
        t.status = std::move(o.status);
    else if (o.bajty.contains('\0'))
        t.status = Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 obsahuje nulové bajty, není to text; nepoužije se."),
                                              QStringLiteral("File %1 holds NUL bytes, it is not text; it is not used."))
                                     .arg(QDir::toNativeSeparators(QDir::cleanPath(cesta))));
    else
        t.radky = dekoduj(o.bajty);
    return t;
}

} // namespace data::textfile
