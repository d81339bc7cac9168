#pragma once

#include <QProcess>
#include <string>

#include "ConverterProcess.h"

// The converter as a QProcess: standard output and error merged, standard input an open
// pipe that is never written, this program's environment and current folder. Its output is
// collected by Qt's event loop, so the poll only ever takes what has already arrived.
class TQtConverterProcess : public job::ConverterProcess {
  public:
    TQtConverterProcess();
    ~TQtConverterProcess() override;

    bool Start(const job::ConverterCommand& command) override;
    std::size_t BytesWaiting() override;
    std::string Read(std::size_t max_bytes) override;
    bool IsRunning() override;
    void Terminate() override;

  private:
    QProcess FProcess;
#ifdef Q_OS_WIN
    std::wstring FCommandLine;  // must outlive the start
#endif
};
