#pragma once

#include "rocnitabulka.h"

#include "main/oknoanalyzy.h"

class QLineEdit;
class QScrollBar;
class QToolButton;

// The yearly table "Souřadnice středu slunce": L0, B0 and P at 0 h UT for four months a page.
namespace graphs {

class PlatnoOkna;

class TForm10 : public app::OknoAnalyzy
{
    Q_OBJECT

public:
    TForm10(app::StavBehu &stav, int rok, QWidget *rodic = nullptr);

    QRect umisteni(QSize klient) const override;
    // The year of the current record's drawing, or this year.
    static int rokOtevreni(const data::RecordStore &store);

    const StranaTabulky &strana() const { return strana_; }
    int k() const { return k_; }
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
    void kresli(QPainter &p) const;

    StranaTabulky strana_;
    int k_ = 16;
    QString odpovedZve_;
    PlatnoOkna *platno_ = nullptr;
    QLineEdit *rok_ = nullptr;
    QScrollBar *posuv_ = nullptr;
};

} // namespace graphs
