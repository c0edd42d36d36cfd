#pragma once

#include <QDialog>
#include <QImage>

namespace entry {

// Who made the program.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    // ikonaProgramu is shown at its own size, 96 pixels at scale 100.
    TAboutBox(int skala, const QImage &ikonaProgramu, QWidget *rodic = nullptr);
};

} // namespace entry
