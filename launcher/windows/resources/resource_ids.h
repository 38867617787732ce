// Numbers of kalvr.exe's resources, shared by the resource script and the window.
#pragma once

#define IDI_KALVR 1
#define IDB_BACKGROUND 101
#define IDB_START 102
