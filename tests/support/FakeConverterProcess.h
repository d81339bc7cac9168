#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "process/ConverterProcess.h"

// A converter whose output, running state and start result the test sets. The test keeps the
// state; the window owns the process object that reads it.
struct FakeConverterState {
    bool startSucceeds = true;
    bool running = true;
    job::ConverterExit exit;  // how it ends once running is false
    std::string waiting;      // output not yet read
    std::vector<job::ConverterCommand> started;
    std::vector<std::size_t> readSizes;
    int waitingQueries = 0;
    bool terminated = false;
    bool lingering = false;   // what it started still runs after it exited
    bool suspendable = true;  // whether Suspend succeeds
    bool suspended = false;
    std::function<void()> onRead;          // runs inside each Read
    std::function<void()> onWaitingQuery;  // runs inside each BytesWaiting
    std::function<void()> onExitQuery;     // runs inside each Exit
    std::function<void()> onStart;         // runs inside each Start
};

class FakeConverterProcess : public job::ConverterProcess {
  public:
    explicit FakeConverterProcess(std::shared_ptr<FakeConverterState> state)
        : state_(std::move(state)) {}

    bool Start(const job::ConverterCommand& command) override {
        state_->started.push_back(command);
        if (state_->onStart) {
            state_->onStart();
        }
        return state_->startSucceeds;
    }
    std::size_t BytesWaiting() override {
        ++state_->waitingQueries;
        if (state_->onWaitingQuery) {
            state_->onWaitingQuery();
        }
        return state_->waiting.size();
    }
    std::string Read(std::size_t max_bytes) override {
        state_->readSizes.push_back(max_bytes);
        if (state_->onRead) {
            state_->onRead();
        }
        std::string chunk = state_->waiting.substr(0, max_bytes);
        state_->waiting.erase(0, chunk.size());
        return chunk;
    }
    std::optional<job::ConverterExit> Exit() override {
        if (state_->onExitQuery) {
            state_->onExitQuery();
        }
        if (state_->running) {
            return std::nullopt;
        }
        return state_->exit;
    }
    void Terminate() override {
        state_->terminated = true;
        if (state_->running) {
            state_->exit = {0, 9};
        }
        state_->running = false;
        state_->lingering = false;
    }
    bool Lingering() override { return !state_->running && state_->lingering; }
    bool Suspend() override {
        state_->suspended = state_->suspendable;
        return state_->suspendable;
    }
    bool Resume() override {
        state_->suspended = false;
        return true;
    }

  private:
    std::shared_ptr<FakeConverterState> state_;
};
