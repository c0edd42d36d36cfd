#pragma once

#include "csv.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// The CSV panel Panel12 of the official report: the station fields, the method, the month
// and year, and the three buttons that choose what is written.
namespace results {

class PanelCsv : public QDialog
{
    Q_OBJECT

public:
    PanelCsv(const StaniceCsv &st, const QString &mesic, int skala, QWidget *rodic = nullptr);

    StaniceCsv stanice() const;
    QString mesic() const;
    RozsahCsv rozsah() const { return rozsah_; }

private:
    StaniceCsv puvodni_;
    QLineEdit *Edit6_, *Edit7_, *Edit8_, *Edit9_, *Edit10_, *Edit12_;
    QComboBox *ComboBox1_;
    RozsahCsv rozsah_ = RozsahCsv::Mesic;
};

// "Uložit Oficiální do souboru CSV" of view 2: the panel, then the files of the button pressed
// and DataproCSV.txt once; every refusal and a press that writes nothing give a message.
void ulozOficialniCsv(const data::RecordStore &store, const std::array<QString, 6> &pristroj, Mesic mesic, int skala);

} // namespace results
