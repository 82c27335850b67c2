/*
 * Hands the command line and the scene registration to the app.
 */
#include "platform/backend/App.h"
#include "scenes/SceneSetup.h"

int main(int argc, char** argv) { return rz::App::main(argc, argv, registerScenes); }
