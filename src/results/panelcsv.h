#pragma once

#include "csv.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

// The CSV panel Panel12 of the official report: the station fields, the method, the month
// and year, and the three buttons that choose what is written.
namespace results {

class PanelCsv : public QDialog
{
    Q_OBJECT

public:
    // parametry shows the instrument panel (only its telescope fields with jenOptika) and
    // returns the instrument lines after its OK, nothing when it was closed.
    using Parametry = std::function<std::optional<std::array<QString, 6>>(bool jenOptika)>;

    PanelCsv(const StaniceCsv &st, const QString &mesic, int skala, Parametry parametry, QWidget *rodic = nullptr);

    StaniceCsv stanice() const;
    QString mesic() const;
    RozsahCsv rozsah() const { return rozsah_; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void upravParametry(bool jenOptika);

    Parametry parametry_;
    StaniceCsv puvodni_;
    QLineEdit *Edit6_, *Edit7_, *Edit8_, *Edit9_, *Edit10_, *Edit12_;
    QComboBox *ComboBox1_;
    RozsahCsv rozsah_ = RozsahCsv::Mesic;
};

// "Uložit Oficiální do souboru CSV" of view 2: the panel, then the files of the button pressed
// and DataproCSV.txt once; every refusal and a press that writes nothing give a message.
// The instrument fields come from pristroj and, after "Parametry", from what parametry returns.
void ulozOficialniCsv(const data::RecordStore &store, const std::array<QString, 6> &pristroj, Mesic mesic, int skala,
                      const PanelCsv::Parametry &parametry);

} // namespace results
