#pragma once

class ModelFrame;
class ScreenDialogFactory;

// The main frame and the screen dialogs as the model objects reach them. The program installs
// both at start; with none installed the models change no ribbon, read empty trees and open no
// dialog. UI thread only.
namespace ModelServices {

ModelFrame* Frame();

// Returns the frame installed before.
ModelFrame* SetFrame(ModelFrame* frame);

ScreenDialogFactory* ScreenDialogs();

// Returns the factory installed before.
ScreenDialogFactory* SetScreenDialogs(ScreenDialogFactory* factory);

} // namespace ModelServices
