/* FreeType's modules in the browser build: the TrueType driver and its sfnt tables for the
   DejaVu faces, the auto-hinter (the app asks for light hinting, which uses it) and the two
   rasterisers. The other font formats' drivers are left out of the link. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )

/* EOF */
