#pragma once

#include "main/stranky.h"

#include <QGroupBox>

#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace results {

inline const QString zpravaBezTypuTisku = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Nebyl zabrán typ tisku! "));

// GroupBox1 "Tiskový panel": the count of rows to print (Label6), the choice of range
// (RadioGroup1 "Výběr typu tisku"), "Tisk" and "Storno".
class PanelTisku : public QGroupBox
{
    Q_OBJECT

public:
    explicit PanelTisku(int skala, QWidget *rodic = nullptr);

    void nastavPopis(const QString &text);
    std::optional<app::RozsahTisku> volba() const;
    // Hides the panel and clears the choice.
    void zavri();

Q_SIGNALS:
    // "Tisk" clicked, with the chosen range or without one.
    void tisk(std::optional<app::RozsahTisku> rozsah);

private:
    QLabel *label6_;
    QButtonGroup *radioGroup1_;
};

} // namespace results
