#pragma once

class ModelFrame;
class ScreenDialogFactory;

// The main frame and the screen dialogs of one console, as its model objects reach them. The
// console hands them to each model object it takes; a model object without them changes no
// ribbon, reads empty trees and opens no dialog. Neither is owned. UI thread only.
struct ModelHost
{
    ModelFrame* frame = nullptr;
    ScreenDialogFactory* screenDialogs = nullptr;
};
