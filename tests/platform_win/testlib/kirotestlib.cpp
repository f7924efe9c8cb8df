// A tiny library standing in for a plug-in in the loader tests.
extern "C" __attribute__((visibility("default"))) int GetDllVersion()
{
    return 100;
}
