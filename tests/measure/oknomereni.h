#pragma once

#include "../support/datovysoubor.h"
#include "../support/program.h"

#include "drawing/jpeg.h"
#include "main/tform1.h"
#include "measure/tform11.h"

#include <QFileDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

// The measurement window's tests: the window opened from the main window on a picture, clicks
// on picture points and its calibration.
namespace oknomereni {

struct Program : zkouska::Program {
    QList<measure::TForm11 *> mereni() const { return okno->findChildren<measure::TForm11 *>(); }
    measure::TForm11 *otevri()
    {
        okno->spust(app::Prikaz::zfota);
        return mereni().isEmpty() ? nullptr : mereni().first();
    }
    QByteArray soubor() const { return zkouska::obsah(cesta(QStringLiteral("datax.dat"))); }
};

template <class T>
T *dite(QWidget *w, const char *nazev)
{
    T *d = w->findChild<T *>(QString::fromLatin1(nazev));
    if (!d)
        qWarning("missing %s", nazev);
    return d;
}

inline void stiskni(QWidget *w, const char *nazev)
{
    dite<QPushButton>(w, nazev)->click();
}

// Opens the picture through the window's dialog.
inline void otevriObrazek(Program &p, measure::TForm11 *m, const QString &cesta)
{
    p.odpovedi.kroky.push_back([cesta](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        f.selectFile(cesta);
        QMetaObject::invokeMethod(&f, "accept");
    });
    stiskni(m, "Otevrit");
}

// A click on picture point bod, the view scrolled to show it.
inline void klikni(measure::TForm11 *m, QPointF bod, Qt::MouseButton tlacitko = Qt::LeftButton)
{
    QWidget *plocha = dite<QWidget>(m, "Image");
    dite<QScrollBar>(m, "hory")->setValue(int(bod.x()) - plocha->width() / 2);
    dite<QScrollBar>(m, "very")->setValue(int(bod.y()) - plocha->height() / 2);
    const QPointF okno = m->naOkno(bod);
    // Sub-pixel positions as a mouse gives them.
    QMouseEvent stisk(QEvent::MouseButtonPress, okno, plocha->mapToGlobal(okno), tlacitko, tlacitko, {});
    QApplication::sendEvent(plocha, &stisk);
    QMouseEvent pusteni(QEvent::MouseButtonRelease, okno, plocha->mapToGlobal(okno), tlacitko, {}, {});
    QApplication::sendEvent(plocha, &pusteni);
}

inline void kalibruj(measure::TForm11 *m, QPointF stred, QPointF sever, const char *box = "vv")
{
    stiskni(m, QByteArray("stred").append(box).constData());
    klikni(m, stred);
    stiskni(m, QByteArray("sever").append(box).constData());
    klikni(m, sever);
}

inline QString ulozJpeg(const QImage &o, const QString &cesta)
{
    const auto v = drawing::jpeg::uloz(o, cesta, 95);
    if (!v.ok)
        qWarning("%s", qPrintable(v.zprava));
    return cesta;
}

// The window opened on a white 2000 × 1500 picture; with a mode's button, in that mode and
// calibrated on the centre (800, 600) and north (800, 100): Rp 500.
inline measure::TForm11 *naBilemObrazku(Program &p, const char *rezim = nullptr)
{
    measure::TForm11 *m = p.otevri();
    QImage o(2000, 1500, QImage::Format_RGB32);
    o.fill(Qt::white);
    otevriObrazek(p, m, ulozJpeg(o, p.cesta(QStringLiteral("bily.jpg"))));
    if (rezim) {
        stiskni(m, rezim);
        kalibruj(m, {800, 600}, {800, 100}, QByteArrayView(rezim) == "param" ? "vv" : "sk");
    }
    return m;
}

} // namespace oknomereni
