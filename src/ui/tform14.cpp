/*
 * Builds the message window in its three forms and runs it for the program. zprava, dotaz and
 * zadani make a TForm14 through vytvor, show it with ukazModalne and read any answer from the
 * window before it is destroyed. The constructor measures the text in the scaled font, lets
 * rozvrhZpravy and omezRozvrh place the parts and connects the buttons; okClick records the
 * answer. ohlasUlozeni composes a report of saved files and shows it with zprava.
 */
#include "tform14.h"

#include "ui/modalni.h"
#include "ui/skala.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace ui {

namespace {

QString titulek(RezimZpravy rezim)
{
    switch (rezim) {
    case RezimZpravy::Zadani: return TForm14::tr("Zadání hodnoty");
    case RezimZpravy::Dotaz: return TForm14::tr("Výběr");
    case RezimZpravy::Zprava: break;
    }
    return TForm14::tr("Zpráva");
}

// The label's text: the program's line breaks as new lines, none after the last line.
QString zobrazitelny(QString text)
{
    // Trailing breaks go first, while they are still \r: "a\rb\r\r" gives "a\nb".
    while (text.endsWith(zalomeni))
        text.chop(1);
    return text.replace(zalomeni, u'\n');
}

// The window must have its final size before this, since half of it is subtracted; the
// constructor's setFixedSize sees to that. Without a main window the position is left alone.
void umistiNaStred(QWidget &okno, const QWidget *hlavni)
{
    if (hlavni)
        okno.move(hlavni->geometry().center() - okno.rect().center());
}

} // namespace

TForm14::TForm14(RezimZpravy rezim, const QString &zpravaText, const QString &zpravaHodnota, int skala,
                 int nejvetsiSirka, QWidget *rodic)
    : QDialog(rodic)
    , rezim_(rezim)
    , zpravaText_(zpravaText)
    , zpravaHodnota_(zpravaHodnota)
    , zpravaVysledek_(int(rezim))
    , text_(new QLabel(zobrazitelny(zpravaText), this))
    , pole_(new QLineEdit(zpravaHodnota, this))
    , ok_(new QPushButton(QStringLiteral("OK"), this))
    , ne_(new QPushButton(tr("Ne"), this))
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(titulek(rezim));
    QFont f = font();
    f.setPointSize(ui::skaluj(19, skala));
    setFont(f);
    text_->setObjectName(QStringLiteral("Label1"));
    pole_->setObjectName(QStringLiteral("Edit1"));
    ok_->setObjectName(QStringLiteral("OK"));
    ne_->setObjectName(QStringLiteral("Ne"));

    const QFontMetrics fm(f);
    // horizontalAdvance measures a single line, so the breaks are taken out: the part "\rb\rc" is
    // measured as "bc".
    const auto sirka = [&fm](const QString &t) { return fm.horizontalAdvance(zobrazitelny(t).remove(u'\n')); };
    const auto vyska = [&fm, &zpravaText](int w) {
        return fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, zobrazitelny(zpravaText)).height();
    };
    const RozvrhZpravy r =
        omezRozvrh(rozvrhZpravy(rezim, zpravaText, sirka, skala), rezim, nejvetsiSirka, vyska, skala);
    setFixedSize(r.okno);
    const QSize tlacitko(ui::skaluj(100, skala), ui::skaluj(30, skala));
    ok_->setGeometry(QRect(r.ok, tlacitko));
    ne_->setGeometry(QRect(r.ne, tlacitko));
    ne_->setVisible(rezim == RezimZpravy::Dotaz);
    pole_->setGeometry(r.pole);
    pole_->setVisible(rezim == RezimZpravy::Zadani);
    const int nahore = ui::skaluj(vrchTextu, skala);
    const int dole = rezim == RezimZpravy::Zadani ? r.pole.top() : r.ok.y();
    // A prompt's text wraps within the window's fixed width.
    const bool zalomit = r.zalomit || rezim == RezimZpravy::Zadani;
    // Wrapped text gets a right margin equal to the left one: a 400 pixel window with margin 20
    // leaves 360 for the label, 380 without wrapping.
    const int vpravo = zalomit ? r.levyOkrajTextu : 0;
    text_->setWordWrap(zalomit);
    text_->setGeometry(r.levyOkrajTextu, nahore, r.okno.width() - r.levyOkrajTextu - vpravo, dole - nahore);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TForm14::okClick);
    connect(ne_, &QPushButton::clicked, this, &QDialog::reject);
    connect(pole_, &QLineEdit::returnPressed, this, &TForm14::okClick);
}

// The answer is stored before accept() ends the modal run. "Ne" and closing bypass this slot, so
// the default text stays, and in a question zpravaVysledek_ keeps its starting 2, which
// potvrzeno() reads as no.
void TForm14::okClick()
{
    if (rezim_ == RezimZpravy::Zadani)
        zpravaHodnota_ = pole_->text();
    if (rezim_ == RezimZpravy::Dotaz)
        zpravaVysledek_ = 255;
    accept();
}

namespace {

// The caller owns the window and deletes it, which also takes it off its parent's list of
// children.
TForm14 *vytvor(RezimZpravy rezim, const QString &text, const QString &hodnota)
{
    const RamecZprav &r = ramecZprav();
    auto *okno = new TForm14(rezim, text, hodnota, r.skala, r.nejvetsiSirka, r.hlavniOkno);
    umistiNaStred(*okno, r.hlavniOkno);
    return okno;
}

} // namespace

void zprava(const QString &text)
{
    std::unique_ptr<TForm14> okno(vytvor(RezimZpravy::Zprava, text, {}));
    ukazModalne(*okno);
}

bool dotaz(const QString &text)
{
    std::unique_ptr<TForm14> okno(vytvor(RezimZpravy::Dotaz, text, {}));
    ukazModalne(*okno);
    return okno->potvrzeno();
}

QString zadani(const QString &text, const QString &vychozi)
{
    std::unique_ptr<TForm14> okno(vytvor(RezimZpravy::Zadani, text, vychozi));
    ukazModalne(*okno);
    return okno->zpravaHodnota();
}

// Two files a.bmp and b.bmp give "Uloženo souborů: 2\ra.bmp\rb.bmp"; a failure's text follows on
// its own line. With no file and no failure no window opens.
void ohlasUlozeni(const QStringList &soubory, const data::Status &s, const QString &adresar)
{
    QStringList kde;
    for (const QString &f : soubory)
        kde << QDir::toNativeSeparators(QDir(adresar).relativeFilePath(f));
    QString text;
    if (kde.size() == 1)
        text = TForm14::tr("Uloženo do souboru %1").arg(kde.front());
    else if (!kde.isEmpty())
        text = TForm14::tr("Uloženo souborů: %1\r%2").arg(kde.size()).arg(kde.join(u'\r'));
    if (!s)
        text += (text.isEmpty() ? QString() : QStringLiteral("\r")) + s.zprava;
    if (!text.isEmpty())
        zprava(text);
}

} // namespace ui
