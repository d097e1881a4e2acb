/* Preloaded into a program under measure: notes the wall-clock time at which its first frame
 * reaches the display server. On X11, Mesa's software GL shows each swapped frame with
 * XShmPutImage or XPutImage, so the first of these calls is the first frame shown. On Wayland
 * the frame is committed to the compositor inside eglSwapBuffers, so its first return is. The
 * time (seconds since the epoch) goes to the file named by QUORVEL_FIRST_FRAME_FILE. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* dlsym gives an object pointer; copying its bytes is how ISO C lets it become a function. */
static void* next_definition(const char* name, void* function, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(function, &found, size);
    return found;
}

static void note_first_frame(void) {
    static int noted = 0;
    if (noted) {
        return;
    }
    noted = 1;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("QUORVEL_FIRST_FRAME_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
        fprintf(out, "%lld.%06ld\n", (long long)now.tv_sec, now.tv_nsec / 1000);
        fclose(out);
    }
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int src_x, int src_y,
              int dest_x, int dest_y, unsigned int width, unsigned int height) {
    typedef int (*Put)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                       unsigned int);
    note_first_frame();
    Put real;
    next_definition("XPutImage", &real, sizeof real);
    return real(display, drawable, gc, image, src_x, src_y, dest_x, dest_y, width, height);
}

Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int src_x, int src_y,
                  int dest_x, int dest_y, unsigned int width, unsigned int height,
                  Bool send_event) {
    typedef Bool (*Put)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                        unsigned int, Bool);
    note_first_frame();
    Put real;
    next_definition("XShmPutImage", &real, sizeof real);
    return real(display, drawable, gc, image, src_x, src_y, dest_x, dest_y, width, height,
                send_event);
}

/* EGL's types, kept opaque: the probe needs no EGL headers. */
typedef unsigned int (*Swap)(void*, void*);
static Swap real_swap = NULL;

static unsigned int swap_buffers(void* display, void* surface) {
    unsigned int swapped = real_swap(display, surface);
    note_first_frame();
    return swapped;
}

/* GLFW looks EGL's calls up in the library it loaded, where no preloaded definition of
 * eglSwapBuffers is seen: the look-up itself is where the probe steps in. */
void* dlsym(void* handle, const char* name) {
    typedef void* (*Look_up)(void*, const char*);
    static Look_up real_dlsym = NULL;
    if (real_dlsym == NULL) {
        void* found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
        if (found == NULL) {
            found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
        }
        memcpy(&real_dlsym, &found, sizeof real_dlsym);
    }
    void* found = real_dlsym(handle, name);
    if (found == NULL || strcmp(name, "eglSwapBuffers") != 0) {
        return found;
    }
    memcpy(&real_swap, &found, sizeof real_swap);
    Swap ours = swap_buffers;
    memcpy(&found, &ours, sizeof found);
    return found;
}
