// Entry routine: the backdrop first (the main window), then the simulation
// panel as its own window in front of it, then the event loop.
#include "back_form.h"
#include "platform/application.h"
#include "ui/main_form.h"

#include <QIcon>

#include <memory>

int main(int argc, char* argv[])
{
    std::unique_ptr<platform::Application> app;
    try {
        app = std::make_unique<platform::Application>(argc, argv);
        app->setTitle("Kinovra");
        app->setWindowIcon(QIcon(":/PICTURE/ICON"));
        app->setDesktopFileName("org.kinovra.Kinovra");

        auto back = std::make_unique<TfrmBack>();
        frmBack = back.get();
        // A child window: the panel stays in front of the backdrop under a
        // window manager (transient for it) and without one (stacking order).
        frmMain = new TfrmMain(back.get());
        back->showFullScreen();
        const int code = app->exec();
        back.reset();
        frmMain = nullptr;
        frmBack = nullptr;
        return code;
    } catch (...) {
        platform::Application::ShowException(std::current_exception());
    }
    return 0;
}
