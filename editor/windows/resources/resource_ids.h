// Numbers of torvek.exe's resources, shared by the resource script and the window.
#pragma once

#define IDI_TORVEK 1
