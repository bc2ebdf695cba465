// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DefaultBrowserLauncher.h"

#include "browser/AddressBatches.h"
#include "browser/BrowserProgram.h"
#include "browser/ProgramListPlace.h"
#include "browser/WindowsArguments.h"

#include <mutex>

namespace tilmora {

// One look-up at a time: one that passed its bound may still be reading the registry, which
// is not safe to read from two threads, so a later run does not start another beside it.
struct DefaultBrowserLauncher::LookUp {
    std::mutex mutex;
    bool running = false;
    std::string program;
};

DefaultBrowserLauncher::DefaultBrowserLauncher(std::unique_ptr<Registry> registry,
                                               std::unique_ptr<ProcessStarter> starter,
                                               std::chrono::milliseconds readyWait,
                                               std::chrono::milliseconds lookUpBound)
    : registry_(std::move(registry))
    , lookUp_(std::make_shared<LookUp>())
    , starter_(std::move(starter))
    , readyWait_(readyWait)
    , lookUpBound_(lookUpBound) {}

void DefaultBrowserLauncher::LaunchUrls(const std::vector<std::string>& addresses, LauncherUi& ui) {
    const std::optional<std::string> program = LookUpProgram(ui);
    // The program may have begun to end while the look-up let events run.
    if (ui.Ending()) {
        return;
    }
    if (!program) {
        ui.ShowMessage(Failure{FailureKind::ProgramListUnreadable, {UnreadableProgramListPlace()}, {}});
        return;
    }
    if (*program == kInvalidProgram) {
        ui.ShowMessage(Failure{FailureKind::NoBrowser, {}, {}});
        return;
    }
    int wholeWaits = 0;
    const AddressIntake intake = starter_->IntakeOf(*program);
    if (intake.list) {
        // One failed start would fail the same way for the rest: one message is enough.
        for (const auto& batch : SplitIntoBatches(addresses, intake.room)) {
            if (ui.Ending() || !Start(*program, batch, ui, wholeWaits)) {
                return;
            }
        }
        return;
    }
    // Each address has a start of its own, and one too long for the system leaves the others.
    for (const std::string& address : addresses) {
        if (ui.Ending()) {
            return;
        }
        Start(*program, {address}, ui, wholeWaits);
    }
}

std::optional<std::string> DefaultBrowserLauncher::LookUpProgram(LauncherUi& ui) {
    {
        const std::lock_guard<std::mutex> lock(lookUp_->mutex);
        if (lookUp_->running) {
            return std::nullopt;
        }
        lookUp_->running = true;
    }
    ui.RunAside(
        [lookUp = lookUp_, registry = registry_] {
            std::string program = FindBrowserProgram(*registry);
            const std::lock_guard<std::mutex> lock(lookUp->mutex);
            lookUp->program = std::move(program);
            lookUp->running = false;
        },
        lookUpBound_);
    // One that ended just after its bound still counts.
    const std::lock_guard<std::mutex> lock(lookUp_->mutex);
    if (lookUp_->running) {
        return std::nullopt;
    }
    return lookUp_->program;
}

bool DefaultBrowserLauncher::Start(const std::string& program, const std::vector<std::string>& addresses,
                                   LauncherUi& ui, int& wholeWaits) {
    // Each address is one quoted argument, so nothing in a query can add
    // arguments or options to the browser's command line.
    std::string commandLine = program;
    for (const std::string& address : addresses) {
        commandLine += " " + QuoteWindowsArgument(address);
    }
    const ProcessStart started = starter_->Start(commandLine);
    if (started.failure) {
        ui.ShowMessage(*started.failure);
        return false;
    }
    // A browser still starting up cannot take the next address.
    if (!started.process.Empty() && wholeWaits < kWholeWaitsPerRun &&
        !ui.WaitForProcess(started, readyWait_)) {
        ++wholeWaits;
    }
    ui.ProcessPendingEvents();
    ui.FocusMainWindow();
    return true;
}

} // namespace tilmora
