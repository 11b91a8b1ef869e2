#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace kalmora {

// The one place that decides what typed or pasted text may enter an edit of the programs: a
// one-line edit turns a line break or a tab into a blank (it would end the line of the file the value is
// stored in), and a typed or pasted text with a character without a Windows-1252 form is refused
// whole, in one-line and multi-line edits alike, with a German hint naming it (the files would
// hold "?" in its place); the field keeps what it had. A line edit holds a text of any length
// whole, unless the program gave it a limit of its own. Installed on the application, it takes
// every line edit (editable combo boxes included) and every multi-line edit as the programs show
// them; a line edit keeps its own validator behind the guard.
class CTexteingabeWaechter : public QObject {
  Q_OBJECT
 public:
  explicit CTexteingabeWaechter(QObject* parent = nullptr);

  // Puts the guard on one widget at once when it is an edit (again after its validator or
  // document was replaced); other widgets are left alone.
  static void Schuetze(QWidget* widget);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // A drop is being handed to its line edit.
  bool m_legtAb = false;
};

// Installs the guard on the running application (once; later calls do nothing).
void InstalliereTexteingabeWaechter();

// The text a one-line edit keeps of a typed or pasted text: line breaks and tabs as blanks. `zeichen`
// receives the first character without a Windows-1252 form, empty when there is none (the text is
// then to be refused whole).
QString EinzeiligeEingabe(const QString& text, QString* zeichen = nullptr);

}  // namespace kalmora
