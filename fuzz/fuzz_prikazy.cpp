// The companion's arguments (lines of the input) run against a small program directory "d".
// Every path the arguments name is kept inside the fuzzer's folder: separators and ".." are
// replaced before the command sees them. Exit statuses stay 0, 1 or 2.
#include "fuzz.h"

#include "cli/prikazy.h"
#include "data/zaznam.h"

#include <QDate>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

namespace {

QByteArray zaznamyAdresare()
{
    QByteArray b;
    for (int k = 0; k < 3; ++k) {
        data::TZaznam z = data::prazdnyZaznam(QDate(2024, 3, 1).addDays(k));
        z.pozorovatel.setBytes("Alfa");
        z.cas = quint16(800 + k);
        z.polomer = 125;
        z.pocskupin = 1;
        z.skupiny(1).typ.setBytes("Dkc");
        z.skupiny(1).pocet = 5;
        z.skupiny(1).vzd = 600;
        z.skupiny(1).uhel = 450;
        b.append(reinterpret_cast<const char *>(&z), sizeof z);
    }
    return b;
}

QString vSlozce(QString a)
{
    a.replace(u'/', u'_').replace(u'\\', u'_');
    return a.startsWith(QLatin1String("..")) ? QStringLiteral("x") + a : a;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QDir::setCurrent(fuzz::slozka());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *vstup, size_t size)
{
    static const QByteArray obsah = zaznamyAdresare();
    fuzz::zapis(QStringLiteral("d/datax.dat"), obsah);
    QStringList argumenty;
    for (const QByteArrayView a : fuzz::bajty(vstup, size).toByteArray().split('\n'))
        argumenty << vSlozce(QString::fromUtf8(a));
    QString out, err;
    QTextStream o(&out), e(&err);
    cli::Vystup v {o, e};
    const int konec = cli::spust(argumenty, v);
    fuzz::over(konec >= 0 && konec <= 2, "exit status");
    return 0;
}
