/* The two GLFW calls that older emscriptens lack, for raylib's web platform. The page sizes the
 * canvas and follows the device's pixel ratio itself, so neither has anything to do. */
#include "platform/browser/glfw_missing.h"

void glfwSetWindowAttrib(GLFWwindow* window, int attrib, int value) {
    (void)window;
    (void)attrib;
    (void)value;
}

GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback) {
    (void)window;
    (void)callback;
    return NULL;
}
