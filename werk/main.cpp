#include <QStringList>

#include "common/ui/KalmoraApp.h"
#include "werk/app/WerkDaten.h"

int main(int argc, char** argv) {
  CKalmoraApp app(argc, argv);
  app.InitFolders();
  // The plant file is the whole rest of the command line.
  QStringList args = app.arguments();
  args.removeFirst();
  CWerkDaten werk;
  return werk.LeseDatei(ToPath(args.join(QLatin1Char(' ')))) ? 0 : 1;
}
