#pragma once

#include "rocnitabulka.h"

#include "main/oknoanalyzy.h"

class QLineEdit;
class QScrollBar;
class QToolButton;

namespace graphs {

// The yearly table as the window shows it, at scale k scrolled by a; on paper at the page's
// scale, or (tiskObrazku) the window's picture below an empty top strip.
class PohledRocni : public app::Pohled
{
public:
    void kresli(QPainter &p, const app::Platno &platno) const override;

    StranaTabulky strana;
    int k = 16;
    int a = 0;
    bool tiskObrazku = false;
};

// The yearly table window "Souřadnice středu slunce" (no panel of the main window): L0, B0
// and P at 0 h UT for four months a page, the year typed in the window. Its view is
// PohledRocni; helvarek-export "table" paints the same picture and page.
class TForm10 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    TForm10(app::StavBehu &stav, int rok, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    // The F8 picture's name is the Czech caption in every language.
    QString nazevObrazku() const override { return QStringLiteral("Souřadnice středu slunce"); }
    // The year of the current record's drawing, or this year.
    static int rokOtevreni(const data::RecordStore &store);

    const StranaTabulky &strana() const { return pohled_.strana; }
    int k() const { return pohled_.k; }
    QSize klient() const;
    QImage obrazekKlienta() const;

    // The page whose first month is offset + 1, for the year typed (a message when it is no year).
    void vyberStranu(int offset);
    void zve();
    void tisk();
    void ulozObrazek();
    void tiskObrazku();

protected:
    void keyPressEvent(QKeyEvent *udalost) override;

private:
    QWidget *vytvorListu(int rok);

    PohledRocni pohled_;
    QString odpovedZve_;
    QLineEdit *rok_ = nullptr;
    QScrollBar *posuv_ = nullptr;
};

} // namespace graphs
