#pragma once

class QCoreApplication;

namespace app {

// Installs Qt's own Czech translations (the standard dialogs: print, open file, buttons) into
// the application; false when they are not installed on the system.
bool nactiPrekladyQt(QCoreApplication &aplikace);

} // namespace app
