#pragma once
#include <QApplication>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "common/AppFolders.h"

namespace kalmora {

// Application base of all four programs: installation, data and system-data folders, the
// hidden-mode flag and the shared application profile.
class CKalmoraApp : public QApplication {
  Q_OBJECT
 public:
  CKalmoraApp(int& argc, char** argv);
  ~CKalmoraApp() override;

  // The one application object of the process (nullptr when there is none or it is no CKalmoraApp).
  static CKalmoraApp* Instance();

  // Settles the folders and the profile; called once at start-up. Reports nothing.
  void InitFolders();
  // Test seam: settle the folders from a given installation folder.
  void InitFoldersFrom(const std::filesystem::path& installFolder);
  // Test seam: how "datenpfad.txt" is read (empty: from the disk).
  void SetDataPathReader(kalmora::TextFileReader reader) { m_dataPathReader = std::move(reader); }
  // After InitFolders: true when there is a data folder to work in; otherwise the user is told
  // what is wrong with "datenpfad.txt" or the folder it names and that the program ends (a box
  // with `caption`), and the start must end.
  bool DatenordnerBrauchbar(const QString& caption) const;

  const std::filesystem::path& SystemDataFolder() const { return m_folders.systemData; }
  const std::filesystem::path& InstallFolder() const { return m_folders.install; }
  const std::filesystem::path& DataFolder() const { return m_folders.data; }
  bool HiddenMode() const { return m_folders.hiddenMode; }

  // The application profile shared by all four programs (local disk only).
  static std::unique_ptr<QSettings> Profile();

 private:
  kalmora::AppFolders m_folders;
  std::string m_dataFolderProblem;
  kalmora::TextFileReader m_dataPathReader;
};

// Path helpers between logic (std::filesystem / UTF-8) and widgets (QString).
QString ToQString(const std::string& utf8);
QString ToQString(const std::filesystem::path& path);
std::string ToStdString(const QString& text);
std::filesystem::path ToPath(const QString& text);

}  // namespace kalmora
