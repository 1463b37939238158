// Entry routine: the command line, then the backdrop first (the main window),
// then the simulation panel inside it, then the event loop.
#include "back_form.h"
#include "platform/system.h"
#include "text/catalogue.h"
#include "ui/main_form.h"

#include <memory>

int main(int argc, char* argv[])
{
    const platform::ProgramAbout about{"kinovra", KINOVRA_VERSION,
                                       text::marked("Skládání pohybů: interaktivní ukázka pro školy "
                                                    "(composition of motions, a demonstration for schools)")};
    platform::ProgramOptions options;
    if (const std::optional<int> answered = platform::answerCommandLine(argc, argv, about, &options))
        return *answered;

    std::unique_ptr<platform::Application> app;
    return platform::Application::runGuarded([&] {
        app = std::make_unique<platform::Application>(argc, argv);
        app->setTitle("Kinovra");
        app->setWindowIcon("ICON");
        app->setDesktopFileName("org.kinovra.Kinovra");

        auto back = std::make_unique<TfrmBack>(options.scale);
        // The panel on the backdrop, which owns it: one full-screen window
        // that every desktop places and stacks alike.
        auto* panel = new TfrmMain(back.get());
        panel->OnClosing = [b = back.get()] { b->appClosing = 1; };
        back->holdPanel(panel, [panel] { panel->focusFirstControl(); });
        panel->OnMeasurement = [b = back.get()](platform::Window* opened) { b->holdBeside(opened); };
        back->OnMeasure = [panel] { panel->toggleMeasurement(); };
        back->OnKeys = [panel] { panel->toggleKeysHelp(); };
        back->OnLanguage = [panel](const text::Language&) { panel->showTexts(); };
        back->showCoveringScreen();
        return app->exec();
    });
}
