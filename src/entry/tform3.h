#pragma once

#include "entry/formular.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace entry {

struct NastaveniFormulare {
    data::Rezim rezim = data::Rezim::Novy;
    bool zFotografie = false;  // opened from the photographed-drawing window
    int skala = 100;
};

// The entry form: one day's drawing typed in as a new, special or corrected record.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    TForm3(data::RecordStore &store, QStringList &pozorovatele, const NastaveniFormulare &nastaveni,
           QWidget *rodic = nullptr);

    // Caption and colour of the form for its mode.
    static QString titulek(data::Rezim rezim);

    // Closing ("Návrat", Esc, the close button) with input not yet stored asks first:
    // store it, discard it or go back to the form (also Esc on the question).
    void reject() override;

Q_SIGNALS:
    // A record was stored and the data file written.
    void ulozeno();

protected:
    void keyPressEvent(QKeyEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void vytvorOvladace();
    void vytvorPole();
    void vytvorTlacitka();
    void vytvorMrizky();
    QGridLayout *rozvrhHlavy();
    QHBoxLayout *rozvrhPoctu();
    void propoj();
    int sk(int n) const;  // n pixels at the form's scale
    void FormCreate();
    void naplnOvladace();
    void prevezmiOvladace();
    // The form as the controls hold it now.
    Formular obsahOvladacu() const;
    void naplnMrizku(QTableWidget *mrizka, const QList<QStringList> &radky, int pocet);
    std::vector<std::pair<QLineEdit *, QString Formular::*>> poleFormulare() const;
    std::optional<int> zmenaPoctu(QLineEdit *pocet, QTableWidget *m,
                                  const std::function<std::optional<QString>()> &nastav);
    void Edit11Change();
    void Edit12Change();
    void nastavVzhledMrizky(QTableWidget *mrizka, bool aktivni);
    void nastavZahlaviSkupin();
    void StringGrid1Click(int radek, int sloupec);
    bool MaskEdit1Exit();
    void HeliosClick();
    void ukoncitClick();
    void NavratClick();
    Kontext kontext() const;

    data::RecordStore &store_;
    QStringList &pozorovatele_;
    NastaveniFormulare nastaveni_;
    Formular f_;
    Formular vychozi_;  // as the form opened: anything else is input not yet stored
    bool zavira_ = false;

    QComboBox *ComboBox1;
    QLineEdit *MaskEdit1;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    QLineEdit *Edit13, *Edit25;
    QLabel *Label16, *Label17, *labelFakuli;
    QPushButton *Helios, *ukoncit, *Navrat;
    QGroupBox *boxSkupin, *boxFakuli;
    QTableWidget *StringGrid1, *StringGrid2;
};

} // namespace entry
