#include "common/ui/RunProcess.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include "common/NameCheck.h"
#include "common/ProcessStart.h"

namespace kalmora {

namespace {

QStringList ToQStringList(const std::vector<std::string>& arguments) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(arguments.size()));
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  return list;
}

}  // namespace

bool StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool hiddenAndWait) {
  const QString name = QString::fromStdString(program.string());
  const QStringList list = ToQStringList(arguments);
  if (!hiddenAndWait) return QProcess::startDetached(name, list);

  QProcess process;
  // Its output goes where ours goes, so nothing piles up unread while we wait.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(name, list);
  if (!process.waitForStarted(-1)) return false;
  process.closeWriteChannel();  // a program that reads its input gets its end at once
  process.waitForFinished(-1);
  return true;
}

std::string StartFailureText(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  return "FEHLER: Das Porgramm \"" + kalmora::ShownPath(kalmora::DisplayCommandLine(program.string(), arguments)) +
         "\" konnte nicht gestartet werden.";
}

void RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool hiddenAndWait) {
  if (StartProcess(program, arguments, hiddenAndWait)) return;
  QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                        QString::fromStdString(StartFailureText(program, arguments)));
}

void RunProcessAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  RunProcess(program, arguments, true);
}

void RunProgram(std::string_view program, const std::optional<std::string>& argument) {
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  std::vector<std::string> arguments;
  if (argument) arguments.push_back(*argument);
  RunProcess(kalmora::ProgramBeside(folder, program), arguments, false);
}

void StartMaterialProgram(const std::string& plantId, const std::string& plantName) {
  RunProgram(kalmora::kSortelProgram, kalmora::MaterialProgramArgument(plantId, plantName));
}

}  // namespace kalmora
