#pragma once

#include "data/zaznam.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace entry {

// The choice of coordinate method and drawing radius for a data file that has none yet.
class TForm15 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm15(int skala, QWidget *rodic = nullptr);

    // The method chosen and the radius typed; zvolena stays false until "Potvrdit" accepted them.
    const data::Metoda &metoda() const { return metoda_; }

    // The dialog has no way out but "Potvrdit".
    void reject() override {}

private:
    void RadioGroup1Click(int index);
    void PotvrditClick();

    data::Metoda metoda_;
    QButtonGroup *RadioGroup1_;
    QLabel *popisPolomeru_;
    QLineEdit *Edit1_;
};

// Czech sources; the dialog shows them translated.
inline const QString zpravaBezMetody = QStringLiteral(QT_TRANSLATE_NOOP("entry::TForm15", "Nebyl zvolen typ souřednic"));
inline const QString napovedaMetody =
    QStringLiteral(QT_TRANSLATE_NOOP("entry::TForm15", "Polární souřadnice - zadává se  úhel a vzdálenost skvrny od středu. \r"
                                                       "Vizuálně - zadávají se souřadnice l b  zjištěné z jiných zdrojů."));

// Asks for the method and radius until the user confirms a choice.
data::Metoda vyberMetody();

} // namespace entry
