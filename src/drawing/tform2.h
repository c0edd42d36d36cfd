#pragma once

#include "serie.h"
#include "zakres.h"

#include "data/recordstore.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace drawing {

// The drawing window: the selected record drawn on the solar disk with the read-outs, the
// auxiliary-spot distances, printing, pictures and the merging of other data files.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2(data::RecordStore &store, int skala, QWidget *rodic = nullptr);

    // Once the main window has placed the window: its width is the normal width.
    void FormCreate();

    // The main window's commands.
    void vetsimensi();
    void pomocne();
    void SpeedButton2Click();
    void ukazUlozeni(FormatSerie format);
    void ukazTisk();
    // The date list has selected a record: it is in pracovni.
    void zaznamVybran();
    // Loads the day's magnetosphere file for the next paint, or drops a load not yet drawn.
    void nactiMagneto();

    quint16 meritko() const { return meritko_; }
    bool zmenseno() const { return zmenseno_; }
    bool ovaly() const { return ovaly_; }

Q_SIGNALS:
    // F or keypad 6: the measurement of a photographed drawing is asked for.
    void mereniFotografie();
    // The window's outer width changed; the date list keeps to its right.
    void sirkaOkna(int sirka);

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void keyReleaseEvent(QKeyEvent *udalost) override;

private:
    void vytvorOrientaci();
    void vytvorUlozeni();
    void vytvorTisk();
    void vytvorPanel();
    void vytvorSlucovani();
    void rozmistiBoxy();
    void otevriBox(QGroupBox *box);
    void zavriBox(QGroupBox *box);
    QGroupBox *boxProEsc() const;

    QWidget *ramec();
    QSize okraje();
    QSize klientPoPrepnuti();
    VolbyKresby volby() const;
    void nastavTitulek(const QString &pripona = {});
    void ukazOdecet(QPoint mys, const QString &text);

    void vyzaClick();
    void sejiClick();
    void Button1Click();
    void Button4Click();
    void vyberpriClick();
    void potvrditpriClick();
    void zrusitpriClick();
    void prepocet();
    void jedenObrazek();
    void slouceniFakuli();
    void shodnaDataKlavesa();
    std::optional<QString> vyberSoubor(const QString &titulek);
    bool piseSe() const;

    data::RecordStore &store_;
    int skala_;
    quint16 meritko_ = 14;
    int orientaceZV_ = 1;
    int orientaceSJ_ = 1;
    bool ovaly_ = true;
    bool zmenseno_ = false;
    bool zvetseno_ = false;       // the scale was last set by the enlarge/shrink switch
    int branaZmeny_ = 4;          // resize gate: repaint on resize only above 3
    int normalniSirka_ = 0;
    FormatSerie formatSerie_ = FormatSerie::Jpeg;
    bool potlacitFakule_ = false;  // facular screen suppression mark
    bool magnetoPozadano_ = false;
    QByteArray magneto_;
    QPoint startVzdalenosti_;
    std::vector<data::TZaznam> slucovaneZaznamy_;

    QLabel *Label1_;
    QGroupBox *GroupBox1_;
    QPushButton *vyza_;
    QPushButton *seji_;
    QGroupBox *ulozzakresy_;
    QSpinBox *SpinEdit1_;
    QSpinBox *SpinEdit2_;
    QLineEdit *Edit2_;
    QLabel *LabelQ_;
    QLineEdit *Edit3_;
    QGroupBox *GroupBox2_;
    QCheckBox *CheckBox1_;
    QLineEdit *Edit1_;
    QLabel *StaticText1_;
    QWidget *panel_;
    QTableWidget *StringGrid2_;
    QGroupBox *slucovani_;
    std::vector<QGroupBox *> otevreneBoxy_;  // in the order they were opened
    QLabel *Label6_;
    QPushButton *potvrditpri_;
};

} // namespace drawing
