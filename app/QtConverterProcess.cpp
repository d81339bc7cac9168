#include "QtConverterProcess.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The converter is killed outright; this is only how long its end is awaited so that the
// QProcess can be destroyed without blocking on a converter that will not die.
constexpr int kReapAfterKillMs = 2000;

}  // namespace

TQtConverterProcess::TQtConverterProcess() {
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.setInputChannelMode(QProcess::ManagedInputChannel);
}

TQtConverterProcess::~TQtConverterProcess() {
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(kReapAfterKillMs);
    }
}

bool TQtConverterProcess::Start(const job::ConverterCommand& command) {
#ifdef Q_OS_WIN
    // Created from the command-line text itself, with no console window of its own.
    FCommandLine = QString::fromStdString(command.command_line).toStdWString();
    FProcess.setCreateProcessArgumentsModifier([this](QProcess::CreateProcessArguments* args) {
        args->arguments = FCommandLine.data();
        args->flags |= CREATE_NO_WINDOW;
    });
    FProcess.setProgram(QString::fromStdString(command.program));
#else
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments << QString::fromStdString(argument);
    }
    FProcess.setProgram(QString::fromStdString(command.program));
    FProcess.setArguments(arguments);
#endif
    FProcess.start(QIODevice::ReadWrite);
    return FProcess.waitForStarted();
}

std::size_t TQtConverterProcess::BytesWaiting() {
    return static_cast<std::size_t>(FProcess.bytesAvailable());
}

std::string TQtConverterProcess::Read(std::size_t max_bytes) {
    const QByteArray bytes = FProcess.read(static_cast<qint64>(max_bytes));
    return bytes.toStdString();
}

bool TQtConverterProcess::IsRunning() {
    return FProcess.state() != QProcess::NotRunning;
}

void TQtConverterProcess::Terminate() {
    FProcess.kill();
}
